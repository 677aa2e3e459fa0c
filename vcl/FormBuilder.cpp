// Builds a form from its layout. Every error names the layout's line, since a start-up that
// stops on a misspelt handler should say where to look.
#include "vcl/FormBuilder.h"

#include "vcl/Button.h"
#include "vcl/Exception.h"
#include "vcl/Forms.h"
#include "vcl/GroupBox.h"
#include "vcl/ImageControl.h"
#include "vcl/Label.h"
#include "vcl/Panels.h"
#include "vcl/ProgressBar.h"
#include "vcl/Timer.h"

#include <functional>
#include <set>

namespace {

using Factory = std::function<TComponent*(TComponent* owner)>;

// The classes a layout may name.
const Factory* FactoryFor(const String& className)
{
    // The table is static, so the returned pointer stays valid after the call. Names must match
    // exactly, and a class that is not listed here cannot appear in a layout.
    static const std::pair<const char*, Factory> factories[] = {
        {"TButton", [](TComponent* o) -> TComponent* { return new TButton(o); }},
        {"TLabel", [](TComponent* o) -> TComponent* { return new TLabel(o); }},
        {"TGroupBox", [](TComponent* o) -> TComponent* { return new TGroupBox(o); }},
        {"TPanel", [](TComponent* o) -> TComponent* { return new TPanel(o); }},
        {"TImage", [](TComponent* o) -> TComponent* { return new TImage(o); }},
        {"TProgressBar", [](TComponent* o) -> TComponent* { return new TProgressBar(o); }},
        {"TTimer", [](TComponent* o) -> TComponent* { return new TTimer(o); }},
    };
    for (const auto& [name, factory] : factories)
        if (className == name) return &factory;
    return nullptr;
}

// Walks the layout depth first: an object's settings are applied before its children are created,
// and siblings follow the layout's order. filled_ gathers the names placed so far, which serves
// both to refuse duplicates and, at the end, to find fields left empty.
class Builder {
public:
    Builder(TForm& form, const TFormBinding& binding, const String& source)
        : form_(form), binding_(binding), source_(source)
    {
    }

    void Root(const TLayoutObject& root)
    {
        if (root.ClassName != form_.ClassName())
            Fail(root.Line, "the layout describes a " + root.ClassName + ", not a " + form_.ClassName());
        // The name must be set before the children are read, because Child compares each new name
        // with it.
        form_.Name = root.Name;
        Apply(form_, root);
        for (const TLayoutObject& child : root.Children) Child(child, &form_);
        // Only after the whole tree is built can a missing component be told from one that comes
        // later.
        for (const String& field : binding_.FieldNames())
            if (!filled_.count(field))
                Fail(root.Line, form_.ClassName() + " field " + field + " has no component in the layout");
    }

private:
    void Child(const TLayoutObject& object, TWinControl* parent)
    {
        // The class, the name and the field are all checked before anything is created, so a
        // refusal here leaves no component behind for this object.
        const Factory* factory = FactoryFor(object.ClassName);
        if (!factory) Fail(object.Line, "unknown class " + object.ClassName);
        if (object.Name == form_.Name || filled_.count(object.Name))
            Fail(object.Line, "a second component named " + object.Name);
        if (!binding_.HasField(object.Name))
            Fail(object.Line, form_.ClassName() + " has no field " + object.Name);

        // The form is the owner at every depth, while the parent is the enclosing container: a
        // button inside a group box has the form as owner and the box as parent.
        TComponent* component = (*factory)(&form_);
        component->Name = object.Name;
        if (!binding_.FillField(object.Name, component))
            Fail(object.Line, "the field " + object.Name + " cannot hold a " + object.ClassName);
        filled_.insert(object.Name);

        auto* control = dynamic_cast<TControl*>(component);
        if (control) control->Parent = parent;  // before the settings, so fonts are inherited when labels fit
        Apply(*component, object);

        auto* container = dynamic_cast<TWinControl*>(component);
        for (const TLayoutObject& child : object.Children) {
            // Reported at the child's line, since the child is what does not belong there.
            if (!container || !dynamic_cast<TControl*>(component))
                Fail(child.Line, object.Name + " cannot hold other components");
            Child(child, container);
        }
    }

    void Apply(TComponent& component, const TLayoutObject& object)
    {
        for (const TLayoutSetting& setting : object.Settings) {
            try {
                // A prefix test: rfind from position 0 can match only at the start. OnClick is
                // therefore bound as an event, and a property whose name began with On would never
                // reach ReadProperty.
                if (setting.Name.rfind("On", 0) == 0) {
                    const String& name = setting.Value.AsIdentifier();
                    const TEventHandler* handler = binding_.FindHandler(name);
                    if (!handler) throw ELayoutError(form_.ClassName() + " has no handler " + name);
                    component.BindEvent(setting.Name, *handler);
                } else {
                    component.ReadProperty(setting.Name, setting.Value);
                }
            } catch (const Exception& e) {
                // Errors raised for a value know nothing of the layout, so the setting and its
                // line are added here. Children are built outside this try, so their messages are
                // not wrapped a second time.
                Fail(setting.Line, object.Name + "." + setting.Name + ": " + e.Message);
            }
        }
    }

    [[noreturn]] void Fail(int line, const String& what) const
    {
        throw ELayoutError(source_ + ":" + IntToStr(line) + ": " + what);
    }

    TForm& form_;
    const TFormBinding& binding_;
    const String& source_;
    std::set<String> filled_;
};

}  // namespace

void BuildForm(TForm& form, const TLayoutObject& root, const TFormBinding& binding, const String& sourceName)
{
    Builder(form, binding, sourceName).Root(root);
}
