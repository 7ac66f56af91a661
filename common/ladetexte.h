#pragma once
// Texts of a load that both the loader and the main program's reader show.

// A drawing beyond what the tables (or the loader's explode bound) hold;
// critical icon, title "Error". The drawing on screen stays.
inline constexpr const char* zugrosstext =
    "Zeichnung zu groß ! Laden nicht möglich. Reduzieren Sie die Anzahl der Elemente. !";
