// Entry of tavelo-pictures, the tool that writes the game's picture library.
#include "picture-tool/PictureTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    return RunPictureTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
