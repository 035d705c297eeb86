// A modal message box with an OK button and no owner window.
#pragma once

// Shows the box through the platform back end (on stderr when none is installed yet).
void ShowMessageBox(const char* text, const char* caption);
