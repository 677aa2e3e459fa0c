// The page's picture library comes after the window (page/PageStart.js): the module search
// waits for it where it looks for it, through what the page's backend sets here
// (vcl/web/WebPlatform.cpp), which shows the window while the file comes. A program without
// the backend (one under node, the page's picture tool) sets nothing and never waits.
#pragma once

extern void (*WaitForPageLibrary)();
