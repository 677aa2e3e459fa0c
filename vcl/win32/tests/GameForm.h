// The game window from the program's own layout, for tests that also need <windows.h>, which
// cannot share a source file with the game's header (its HMODULE is the picture reader's).
#pragma once

class TForm;

// Application->CreateForm of the game window; Application->DestroyForms frees it.
TForm* CreateGameForm();
