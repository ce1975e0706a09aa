#pragma once
// What a screen reader is told of the form's own controls: a picture button of a group is
// a radio button, checked while it shows its pressed picture, and the exit image a push
// button, each with a press action; a tab panel is a page tab that a press action shows,
// and a page panel a pane. Installed once per process.
namespace zolk {

void InstallAccessibility();

} // namespace zolk
