// The one file of these tests that includes the game's header.
#include "vcl/win32/tests/GameForm.h"

#include "Unit1.h"

TForm* CreateGameForm()
{
    Application->CreateForm(Form1);
    return Form1;
}
