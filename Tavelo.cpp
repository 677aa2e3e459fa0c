// The program entry: start the application, create the window from its layout, run the loop.
#include "Unit1.h"

int main()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (Exception& exception) {
        Application->ShowException(&exception);
    } catch (std::exception& exception) {
        Exception shown(exception.what());
        Application->ShowException(&shown);
    }
    return 0;
}
