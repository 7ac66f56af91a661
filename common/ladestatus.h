#pragma once
// Exit status of the loader `load`, as the main program reads it.
constexpr int ladeok = 0;        // work/tempd.dat written completely
constexpr int ladefehler = 1;    // failed without telling the user
constexpr int ladegemeldet = 2;  // failed and has shown its message box
