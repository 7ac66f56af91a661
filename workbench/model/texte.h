#pragma once
// System texts shown from more than one place, each written once.

// The status line Label20 in the zoom tool.
inline constexpr const char* zoomhinweis =
    "Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<";
// An exchange file that cannot be read (title "Read error").
inline constexpr const char* lesefehlertext =
    "Exit - Unknow DXF-Format ! Read only DXF Format 2007 or lower.";
// A file that cannot be opened or written (title "Error").
inline constexpr const char* dateifehlertext = "File access error !";
// A command that needs a drawing, on an empty one (title "Exit").
inline constexpr const char* keineelementetext = "Keine Elemente vorhanden !";
// A command on the selection with nothing selected (title "Exit").
inline constexpr const char* keineauswahltext = "Keine Elemente ausgewählt !";
// Before a command on the whole drawing clears the selection (title: the
// command's name).
inline constexpr const char* auswahlfragetext =
    "Auswahl für die Funktionen >Auswahl glätten< oder >Auswahl löschen< wird gelöscht. Weiter ?";
// "Alles glätten" could not add every fillet or arc half: the two parts
// around the count of corners left as they were (title "Info").
inline constexpr const char* bogentabellevolltext = "Bogentabelle voll ! ";
inline constexpr const char* eckenbleibentext = " Ecken bleiben wie sie waren.";
// "Polylinien zu Bögen" left stretches as lines for the same reason: the
// same start, then the count of those stretches and this (title "Info").
inline constexpr const char* linienbleibentext = " Linienzüge bleiben Linien.";
// Stop pressed in a running dialog (title "Abbruch").
inline constexpr const char* abbruchfragetext = "Vorgang abbrechen ?";
// A check or the analysis report that failed in its pass (title "Error");
// the drawing stays as it was.
inline constexpr const char* pruefungsfehlertext =
    "Prüfung nicht möglich -> Fehler bei der Berechnung.";
