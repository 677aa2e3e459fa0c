// Mouse presses on an image arrive as the play area needs them, through the window system as a
// player's would; and drawing on an image repaints only when the event loop runs.
#include "vcl/Forms.h"
#include "vcl/FormBinding.h"
#include "vcl/ImageControl.h"
#include "vcl/Panels.h"
#include "vcl/qt/QtWidgetOf.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

class TPlayForm : public TForm {
public:
    using TForm::TForm;
    String ClassName() const override { return "TPlayForm"; }
    TPanel* Panel1 = nullptr;
    TImage* Image1 = nullptr;
    // Appended to by the handler in order of arrival, so an index tells the first press from the
    // second.
    std::vector<std::tuple<TMouseButton, int, int, bool>> Presses;  // button, x, y, double
    int DoubleClicks = 0;

    // Stores the press for the test to inspect afterwards. The sender is checked here because it
    // is not stored with the press.
    void Image1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)
    {
        EXPECT_EQ(sender, Image1);
        Presses.emplace_back(button, x, y, shift.Contains(ssDouble));
    }
    void Image1DblClick(TObject*) { ++DoubleClicks; }
    // The names must match the layout text in SetUp: "Image1MouseDown" is what OnMouseDown refers
    // to there, and Image1 is used by the tests as soon as the form is built.
    void Bind(TFormBinding& binding) override
    {
        binding.Field("Panel1", Panel1);
        binding.Field("Image1", Image1);
        binding.Handler("Image1MouseDown", &TPlayForm::Image1MouseDown);
        binding.Handler("Image1DblClick", &TPlayForm::Image1DblClick);
    }
};

class ImageMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The image starts at 4 + 7 = 11 pixels right and down in the window, so image and window
        // coordinates differ, and a press passed on untranslated would be noticed. The image's own
        // pixels run from 0 to 299.
        form.CreateFromLayoutText(R"(object Form: TPlayForm
  ClientWidth = 448
  ClientHeight = 323
  object Panel1: TPanel
    Left = 4
    Top = 4
    Width = 314
    Height = 314
    BevelWidth = 3
    object Image1: TImage
      Left = 7
      Top = 7
      Width = 300
      Height = 300
      OnMouseDown = Image1MouseDown
      OnDblClick = Image1DblClick
    end
  end
end)",
                                  "play.dfm");
        form.Show();
        // The presses go to the native window, which must exist and be on screen first. A failed
        // assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(QtWidgetOf(&form)));
    }

    // A point given relative to the image, in the window's coordinates.
    QPoint At(int x, int y) const { return QtWidgetOf(form.Image1)->mapTo(QtWidgetOf(&form), QPoint(x, y)); }
    // Events sent to the window rather than to the image's widget leave it to Qt to find the
    // widget under the pointer, to honour a held button and to recognise a double click. Null
    // until the form has been shown.
    QWindow* Window() const { return QtWidgetOf(&form)->windowHandle(); }

    // A new form for each test, so Presses and DoubleClicks start empty.
    TPlayForm form{nullptr};
};

TEST_F(ImageMouse, EveryButtonPressArrivesWithImageCoordinates)
{
    // Besides a point inside, the first and the last pixel of the 300 by 300 image, where an
    // offset of one would put the press outside.
    const std::tuple<Qt::MouseButton, TMouseButton, int, int> presses[] = {
        {Qt::LeftButton, mbLeft, 150, 20},
        {Qt::RightButton, mbRight, 0, 0},
        {Qt::MiddleButton, mbMiddle, 299, 299},
    };
    for (const auto& [qtButton, button, x, y] : presses) {
        // Each round then holds just its own press. The button changes from round to round, so no
        // press can pair with the one before as a double click.
        form.Presses.clear();
        QTest::mousePress(Window(), qtButton, {}, At(x, y));
        QTest::mouseRelease(Window(), qtButton, {}, At(x, y));
        ASSERT_EQ(form.Presses.size(), 1u);
        EXPECT_EQ(form.Presses[0], std::make_tuple(button, x, y, false));
    }
}

TEST_F(ImageMouse, TheSecondPressOfADoubleClickIsAPressToo)
{
    // This sends press, release, press, release. Qt hands a widget the second press as a
    // double-click event in place of a press event, so the control has to report that event twice:
    // as a press with ssDouble and as OnDblClick.
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, At(40, 60));
    ASSERT_EQ(form.Presses.size(), 2u);
    EXPECT_EQ(form.Presses[0], std::make_tuple(mbLeft, 40, 60, false));
    EXPECT_EQ(form.Presses[1], std::make_tuple(mbLeft, 40, 60, true));
    EXPECT_EQ(form.DoubleClicks, 1);
}

// While a button pressed on the image is held, the image keeps the mouse: a press elsewhere
// arrives here, relative to the image, outside 0 to 299.
TEST_F(ImageMouse, APressWhileAButtonIsHeldArrivesOutsideTheImage)
{
    QTest::mousePress(Window(), Qt::LeftButton, {}, At(10, 10));
    const QPoint outside(form.ClientWidth - 5, 2);  // right of the play area, above the image
    // The left button is still down here and is released last, so the image holds the mouse
    // through both right-button events.
    QTest::mousePress(Window(), Qt::RightButton, {}, outside);
    QTest::mouseRelease(Window(), Qt::RightButton, {}, outside);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(10, 10));
    ASSERT_EQ(form.Presses.size(), 2u);
    // The outside point is (443, 2) and the image's corner (11, 11), which gives (432, -9): the
    // coordinates are neither clipped to the image nor left relative to the window.
    const QPoint relative = outside - At(0, 0);
    EXPECT_EQ(form.Presses[1], std::make_tuple(mbRight, relative.x(), relative.y(), false));
    EXPECT_GT(relative.x(), 299);
    EXPECT_LT(relative.y(), 0);
}

TEST_F(ImageMouse, ADisabledImageGetsNoPresses)
{
    // Set through the control's property, not on the Qt widget, so the test also covers the step
    // from one to the other.
    form.Image1->Enabled = false;
    QTest::mousePress(Window(), Qt::LeftButton, {}, At(100, 100));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(100, 100));
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, At(100, 100));
    EXPECT_TRUE(form.Presses.empty());
    EXPECT_EQ(form.DoubleClicks, 0);
}

// Counts the paint events sent to the object it is installed on.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++Paints;
        // False lets the event go on to the widget, which still paints as usual.
        return false;
    }
};

TEST_F(ImageMouse, DrawingRepaintsOnlyWhenTheLoopRuns)
{
    PaintCounter counter;
    QtWidgetOf(form.Image1)->installEventFilter(&counter);
    // Showing the form may have left paint events waiting. They are handled first and the count is
    // then reset, so that what follows comes from the drawing alone.
    QApplication::processEvents();
    counter.Paints = 0;

    // A hundred small squares down the diagonal, the last from 99 to 102, all inside the image.
    // Each may ask for a repaint but must not paint at once.
    for (int i = 0; i < 100; ++i) form.Image1->Canvas->FillRect(Rect(i, i, i + 3, i + 3));
    EXPECT_EQ(counter.Paints, 0);
    QApplication::processEvents();
    // At least one repaint must show the drawing, and at most two may serve all hundred calls:
    // requests are gathered, not answered one by one.
    EXPECT_GE(counter.Paints, 1);
    EXPECT_LE(counter.Paints, 2);
}

}  // namespace
