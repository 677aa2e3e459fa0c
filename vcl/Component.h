// The roots of the class tree: objects, and components that own other components by name.
#pragma once

#include "vcl/Events.h"
#include "vcl/LayoutValue.h"
#include "vcl/Property.h"
#include "vcl/TextAndNumbers.h"

#include <memory>
#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The class name a layout uses for this object.
    virtual String ClassName() const { return "TObject"; }
};

class TPersistent : public TObject {
public:
    String ClassName() const override { return "TPersistent"; }
    // Copies another object's content into this one; which sources are accepted depends on the class.
    virtual void Assign(TPersistent* source);
};

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    String ClassName() const override { return "TComponent"; }

    TComponent* Owner() const { return owner_; }
    String Name;

    // Components this one owns, in the order they were created.
    const std::vector<TComponent*>& Components() const { return owned_; }
    TComponent* FindComponent(const String& name) const;
    // Gives up ownership of a component without freeing it.
    void RemoveComponent(TComponent* component);

    // One setting from a window layout; raises ELayoutError for a setting this class lacks.
    virtual void ReadProperty(const String& name, const TLayoutValue& value);
    // Binds a layout's event to a handler; raises ELayoutError for an event this class lacks or
    // a handler of the wrong shape.
    virtual void BindEvent(const String& event, const TEventHandler& handler);

private:
    TComponent* owner_;
    std::vector<TComponent*> owned_;
};
