// Lets the user-interface thread handle what is waiting while a caller polls.
#pragma once

void ProcessMessages();
