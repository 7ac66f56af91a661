#pragma once
// Qt's own texts (file dialogs, standard buttons, the question before
// overwriting a file) in German, as the program's own texts are. The
// catalogue is Debian's (qt6-translations-l10n); without it they stay English.
// A target of its own, so the loader uses it without linking the window code.

// Installs Qt's German catalogue into the running application; true when it
// was found. Call once, after the application object exists.
bool qtdeutsch();
