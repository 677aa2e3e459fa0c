// Ownership: an owner frees what it owns, the newest first.
#include "vcl/Component.h"

#include "vcl/Exception.h"

#include <algorithm>

// Keeps the owner links in step from both ends: construction enters a component in its owner's
// list and destruction takes it out. Assign, ReadProperty and BindEvent only throw here, so a
// subclass handles what it knows and passes the rest up.
void TPersistent::Assign(TPersistent* source)
{
    throw EConvertError("Cannot assign a " + (source ? source->ClassName() : String("nil")) + " to a " +
                        ClassName());
}

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent()
{
    // Children detach themselves from owned_ as they go, so always take the last.
    while (!owned_.empty()) delete owned_.back();
    if (owner_) {
        auto& siblings = owner_->owned_;
        // This erase also shortens the list the owner's destructor loops on.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (!component || component->owner_ != this) return;
    owned_.erase(std::remove(owned_.begin(), owned_.end(), component), owned_.end());
    // With owner_ cleared, the component's destructor no longer touches its former owner.
    component->owner_ = nullptr;
}

TComponent* TComponent::FindComponent(const String& name) const
{
    // Searches direct children only; among equal names the earliest created wins.
    for (TComponent* c : owned_)
        if (c->Name == name) return c;
    return nullptr;
}

void TComponent::ReadProperty(const String& name, const TLayoutValue&)
{
    throw ELayoutError(ClassName() + " has no setting " + name);
}

void TComponent::BindEvent(const String& event, const TEventHandler&)
{
    throw ELayoutError(ClassName() + " has no event " + event);
}
