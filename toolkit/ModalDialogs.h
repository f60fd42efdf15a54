// Ending the modal dialogs that are open, for a request to end the program that must not wait on
// a question nobody is there to answer.
#pragma once

// Every open modal dialog (message box, file dialog) is rejected, as its close box would, and
// every one asked for from now on ends at once the same way (a message box's text goes to the
// standard error): the caller that ran it sees it end and goes on.
void EndModalDialogs();
bool ModalDialogsEnded();
// Dialogs are shown again (for tests that end a window and go on).
void ResumeModalDialogs();
