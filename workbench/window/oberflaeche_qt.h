#pragma once
// Installs the Qt implementations of the window hooks that the model uses for
// asking and telling: message boxes, the yes/no box form100 and the file
// dialogs, all owned by and centred over the main window. The yield and the
// main window's own hooks are set by the main window.
void installiereoberflaeche();
