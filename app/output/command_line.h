#pragma once
// The command line's output, made without a window: the results of calculation files, the
// calculation sheet, the help and the version.
#include <QString>

namespace zolk {

// Whether the arguments ask for output without a window: every option does (the window takes
// only a file), so that a wrong option is told as such without a display.
bool AsksForOutput(int argc, char** argv);

// Runs the options and gives the exit status: 0 done, 1 a file could not be read or the sheet
// not written, 2 bad arguments; what went wrong goes to standard error as "zolk: …".
//   --results FILE…   every result of each file as tab-separated lines, one block per file
//                     (headed by "File<TAB>name<TAB>" where there are several), as the
//                     Disclaimer page's copy gives them; a file that cannot be read is
//                     reported and the others still print.
//   --digits N        with --results: each value rounded to N significant digits.
//   --sheet OUT FILE  the calculation sheet of FILE as an A4 PDF.
//   --help, --version
// Makes its own application object: a Qt Gui one for --sheet (fonts and the PDF writer), else
// a Qt Core one, which builds no widget and loads no display plugin. Section pictures for the
// sheet come from pictureRoot.
int RunOutput(int argc, char** argv, const QString& pictureRoot);

} // namespace zolk
