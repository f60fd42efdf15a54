// Ending the modal dialogs that are open, for a request to end the program that must not wait on
// a question nobody is there to answer.
#pragma once

// Every open modal dialog (message box, file dialog) is rejected, as its close box would; the
// caller that ran it sees it end and goes on.
void EndModalDialogs();
