#pragma once
// Bringing a DXF drawing in: "DXF öffnen", the example drawings and
// "DXF neu laden". The DXF file goes to the loader program `load` through
// par.dat; its exchange file work/tempd.dat is then read into the tables.
// The commands act on the main window Form16, which must exist. While they
// run, user input is discarded and the program folder's work files are
// locked against other windows; a file that cannot be loaded or read leaves
// the drawing on screen as it was.
#include <cstdint>
#include <string>

// Load state.
extern std::string dxfdatei;      // full path of the DXF file last loaded; "" at start
extern std::int16_t dxfgeladen;   // 1 once a DXF went through the loader
extern std::string dxfverz;       // start folder of the DXF open dialog

// Menu item "DXF öffnen".
void oefnen2_Click();
// Loads the example drawing program folder/demo/name.
void demof(std::string& name);
// Menu item "DXF neu laden": reads work/tempd.dat again while it is still the
// file this window read last; when another window's load has replaced it,
// the DXF file goes through the loader again.
void reload_Click();
// Reads work/tempd.dat again when a DXF has been loaded, and shows it; a
// file that cannot be read leaves the drawing on screen.
void loadtemp();
// The main window is being closed: a load under way ends now, its loader
// is stopped and the exchange file of the drawing before it comes back.
void ladeabbrechen();
// flag := 1 when the path has at least 5 characters and contains ".DXF" in
// any letter case, else 0.
void isdxf(const std::string& pfad, std::int16_t& flag);
