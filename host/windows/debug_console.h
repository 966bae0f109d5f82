#pragma once

// Opens a console of the process's own and points standard output and error,
// the host's and the engine's, at it.
void OpenDebugConsole();
