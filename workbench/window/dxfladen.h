#pragma once
// Bringing a DXF drawing in: "DXF öffnen", the example drawings and
// "DXF neu laden". The DXF file goes to the loader program `load` through
// par.dat; its exchange file work/tempd.dat is then read into the tables.
#include <cstdint>
#include <functional>
#include <string>

// Load state.
extern std::string dxfdatei;      // full path of the DXF file last loaded; "" at start
extern std::int16_t dxfgeladen;   // 1 once a DXF went through the loader
extern std::string dxfverz;       // start folder of the DXF open dialog

// What a load needs of the main window. Form16 sets these; every hook is a
// no-op until it is set.
namespace ladefenster {
extern std::function<void()> zoommodus;
// Sets the check box Check8; its Click handling runs as for a user's change.
extern std::function<void(bool)> check8;
extern std::function<void()> mausaus, mausanr;      // mouse wheel off / on
extern std::function<void(const std::string&)> titel;  // Form16's caption
extern std::function<void()> formrefresh;
extern std::function<void()> picture19;             // Picture19_Click: markers hidden
extern std::function<void(bool)> reloadmenue;       // enables "DXF neu laden"
extern std::function<void()> getmima;               // width and height read-out
// The counters: number texts of anzlinien and anzboegen.
extern std::function<void(const std::string& wert1, const std::string& wert2)> zaehler;
extern std::function<void()> pic9;                  // fit the view and paint
}  // namespace ladefenster

// Menu item "DXF öffnen".
void oefnen2_Click();
// Loads the example drawing program folder/demo/name.
void demof(std::string& name);
// Menu item "DXF neu laden"; also the last step of every load.
void reload_Click();
// Reads work/tempd.dat again when a DXF has been loaded, and shows it.
void loadtemp();
// flag := 1 when the path has at least 5 characters and contains ".DXF" in
// any letter case, else 0.
void isdxf(const std::string& pfad, std::int16_t& flag);
