// Building a form from layout text: what a good layout gives, and a clear error, with its line,
// for every kind of mistake.
#include "tests/support/RecordingPlatform.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/FormBinding.h"
#include "vcl/Forms.h"
#include "vcl/Label.h"
#include "vcl/Panels.h"
#include "vcl/Timer.h"

#include <gtest/gtest.h>

namespace {

// Builds a form from text and checks both ends: the form's own fields and handlers, and the
// records of its native controls. CreateFromLayoutText relies on Bind to match names in the layout
// to members of TProbeForm. The good layout is built once as it stands, and the mistakes reuse it
// with one change each. Created and Clicks count handler calls, which shows whether a binding took
// effect.
class TProbeForm : public TForm {
public:
    using TForm::TForm;
    // Compared with the class on the layout's first line and quoted in error messages, so a layout
    // for a TOtherForm is refused.
    String ClassName() const override { return "TProbeForm"; }

    TPanel* Panel1 = nullptr;
    TButton* Button1 = nullptr;
    TLabel* Label1 = nullptr;
    TTimer* Timer1 = nullptr;
    int Created = 0;
    int Clicks = 0;

    void FormCreate(TObject*) { ++Created; }
    void Button1Click(TObject* sender)
    {
        EXPECT_EQ(sender, Button1);
        ++Clicks;
    }
    // Only the parameter list matters: the name is bound but the parameters do not suit OnClick,
    // which brings out the error about what a handler takes.
    void ImageMouseDown(TObject*, TMouseButton, TShiftState, int, int) {}

    void Bind(TFormBinding& binding) override
    {
        // The strings are the names the layout uses. A component with no field here is an error,
        // and so is a field that no component fills or one of another type.
        binding.Field("Panel1", Panel1);
        binding.Field("Button1", Button1);
        binding.Field("Label1", Label1);
        binding.Field("Timer1", Timer1);
        binding.Handler("FormCreate", &TProbeForm::FormCreate);
        binding.Handler("Button1Click", &TProbeForm::Button1Click);
        binding.Handler("ImageMouseDown", &TProbeForm::ImageMouseDown);
    }
};

// A layout that fits TProbeForm; each mistake below replaces one line of it.
const char* const GoodLayout = R"(object Probe: TProbeForm
  Caption = 'It''s a probe'
  ClientWidth = 200
  ClientHeight = 100
  OnCreate = FormCreate
  object Panel1: TPanel
    Left = 10
    Top = 10
    Width = 120
    Height = 80
    BevelWidth = 2
    TabOrder = 0
    object Button1: TButton
      Left = 5
      Top = 6
      Width = 50
      Height = 20
      Caption = '시  작'
      OnClick = Button1Click
    end
  end
  object Label1: TLabel
    Left = 140
    Top = 10
    Caption = '20000'
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 250
  end
end
)";

// Changes the first match only, so from must single out the line meant: "Top = 6" finds Button1's,
// while "Top = 10" would stop at Panel1's.
String Replace(String text, const String& from, const String& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, String::npos) << from;
    if (at != String::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(Layout, AGoodLayoutBuildsTheFormAndBindsItsHandlers)
{
    RecordingPlatformInPlace place;
    TProbeForm form(nullptr);
    form.CreateFromLayoutText(GoodLayout, "probe.dfm");

    EXPECT_EQ(form.Name, "Probe");
    EXPECT_EQ(static_cast<String>(form.Caption), "It's a probe");
    EXPECT_EQ(form.ClientWidth, 200);
    // These four are ASSERTs because the lines below go through the pointers.
    ASSERT_NE(form.Button1, nullptr);
    ASSERT_NE(form.Panel1, nullptr);
    ASSERT_NE(form.Label1, nullptr);
    ASSERT_NE(form.Timer1, nullptr);
    EXPECT_EQ(form.FindComponent("Button1"), form.Button1);
    EXPECT_EQ(form.Button1->Parent, form.Panel1);
    EXPECT_EQ(form.Panel1->Parent, &form);
    // What the native controls were told: the place, the parent and the caption.
    const NativeRecord* button = place.Platform.RecordOf(form.Button1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Parent, place.Platform.RecordOf(form.Panel1));
    // Right and bottom are sums: 5 + 50 = 55 and 6 + 20 = 26.
    EXPECT_EQ((TRect{button->Left, button->Top, button->Left + button->Width, button->Top + button->Height}),
              (TRect{5, 6, 55, 26}));
    EXPECT_EQ(button->Text, "시  작");
    EXPECT_EQ(form.Panel1->BevelWidth, 2);
    EXPECT_FALSE(form.Timer1->Enabled);
    EXPECT_EQ(form.Timer1->Interval, 250);
    EXPECT_EQ(form.Created, 1);

    // Plays the part of the backend: the press travels through OnClick to Button1Click, which the
    // layout bound by name.
    button->Events->NativePressed();
    EXPECT_EQ(form.Clicks, 1);
}

struct Mistake {
    const char* Text;         // from the good layout
    const char* Replacement;  // what takes its place
    const char* Expected;     // in the error's message
};

TEST(Layout, EveryMistakeIsAClearErrorWithItsLine)
{
    const Mistake mistakes[] = {
        {"object Button1: TButton", "object Button1: TBogus", "probe.dfm:13: unknown class TBogus"},
        {"object Label1: TLabel", "object Label9: TLabel", "probe.dfm:22: TProbeForm has no field Label9"},
        {"object Label1: TLabel", "object Label1: TButton", "probe.dfm:22: the field Label1 cannot hold a TButton"},
        {"OnClick = Button1Click", "OnClick = StartClick", "probe.dfm:19: Button1.OnClick: TProbeForm has no handler StartClick"},
        {"OnClick = Button1Click", "OnClick = ImageMouseDown", "probe.dfm:19: Button1.OnClick: OnClick needs a handler taking"},
        {"OnCreate = FormCreate", "OnShow = FormCreate", "probe.dfm:5: Probe.OnShow: TProbeForm has no event OnShow"},
        {"Caption = '20000'", "OnClick = Button1Click", "probe.dfm:25: Label1.OnClick: TLabel has no event OnClick"},
        {"BevelWidth = 2", "BevelWide = 2", "probe.dfm:11: Panel1.BevelWide: TPanel has no setting BevelWide"},
        {"Top = 6", "Top = 'six'", "probe.dfm:15: Button1.Top: a number was expected"},
        {"Enabled = False", "Enabled = Maybe", "probe.dfm:28: Timer1.Enabled: True or False was expected"},
        {"object Timer1: TTimer", "object Button1: TTimer", "probe.dfm:27: a second component named Button1"},
        {"  object Timer1: TTimer\n    Enabled = False\n    Interval = 250\n  end\n", "",
         "probe.dfm:1: TProbeForm field Timer1 has no component in the layout"},
        {"object Probe: TProbeForm", "object Probe: TOtherForm", "probe.dfm:1: the layout describes a TOtherForm, not a TProbeForm"},
        {"Caption = 'It''s a probe'", "Caption = 'unfinished", "probe.dfm:2: unfinished text"},
        {"ClientWidth = 200", "ClientWidth 200", "probe.dfm:3: '=' after ClientWidth expected"},
        {"  end\n  object Label1", "  object Label1", "probe.dfm:31: 'end' of Probe expected"},
    };
    RecordingPlatformInPlace place;
    for (const auto& [original, replacement, expected] : mistakes) {
        const String text = Replace(GoodLayout, original, replacement);
        // A new form for each row, so whatever a failed build leaves behind cannot affect the next
        // one.
        TProbeForm form(nullptr);
        try {
            form.CreateFromLayoutText(text, "probe.dfm");
            // Unlike FAIL, this does not return from the test, so the remaining rows still run.
            ADD_FAILURE() << "no error for: " << replacement;
        } catch (const ELayoutError& e) {
            // A search rather than a comparison, since Expected may be only part of the message,
            // as with "OnClick needs a handler taking".
            EXPECT_NE(e.Message.find(expected), String::npos) << "got: " << e.Message;
        }
        EXPECT_EQ(form.Created, 0) << expected;  // OnCreate runs only for a complete form
    }
}

// A form whose layout the program does not hold: CreateForm raises and leaves the reference empty.
TEST(Layout, CreateFormWithoutALayoutLeavesTheReferenceEmpty)
{
    RecordingPlatformInPlace place;
    TProbeForm placeholder(nullptr);
    // Starts out non-null, so the null afterwards can only come from CreateForm.
    TProbeForm* probe = &placeholder;
    EXPECT_THROW(Application->CreateForm(probe), Exception);
    EXPECT_EQ(probe, nullptr);
}

}  // namespace
