// Turning a read layout into components: create each by class, place it, fill the form's
// field, apply its settings and bind its events by handler name.
#pragma once

#include "vcl/FormBinding.h"
#include "vcl/FormLayout.h"

class TForm;

// Raises ELayoutError, with the line, for an unknown class, field, handler or setting, and
// for a field the form publishes that the layout never fills.
void BuildForm(TForm& form, const TLayoutObject& root, const TFormBinding& binding, const String& sourceName);
