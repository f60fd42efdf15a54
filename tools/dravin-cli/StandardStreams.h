// Standard input, output and error as the command line needs them: a closed one cannot be taken
// by a file the command opens, a reader that went away is an output failure rather than a
// silent death by SIGPIPE, and a failed write to standard output keeps its cause until the end.
#pragma once

// Call first, before anything is opened or printed.
void PrepareStandardStreams();

// What was printed must have reached standard output: `status`, unless something printed was
// lost; then says so and why on standard error, and a status that said done becomes ExitOutput.
int CheckStandardOutput(int status);
