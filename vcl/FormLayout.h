// Reading a window layout: a tree of objects, each with a name, a class, settings and children.
//
//   object Form1: TForm1
//     Caption = 'Tavelo ^^'        texts in single quotes, '' for a quote
//     Font.Height = -11            numbers, names, [sets, of, names]
//     OnCreate = FormCreate        events name the form's handlers
//     object Button1: TButton      children follow their parent's settings
//       ...
//     end
//   end
#pragma once

#include "vcl/LayoutValue.h"
#include "vcl/TextAndNumbers.h"

#include <utility>
#include <vector>

struct TLayoutSetting {
    String Name;
    TLayoutValue Value;
    int Line = 0;
};

struct TLayoutObject {
    String Name;
    String ClassName;
    int Line = 0;
    std::vector<TLayoutSetting> Settings;
    std::vector<TLayoutObject> Children;
};

// Raises ELayoutError naming the source and line of the first mistake.
TLayoutObject ParseLayout(const String& text, const String& sourceName);
