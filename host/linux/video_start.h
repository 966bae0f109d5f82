#pragma once

// SDL_Init for video, without the compose table of the locale that Xlib's
// input method would parse and keep (about 600 KB): the board reads raw
// keys and never text. False when SDL cannot start.
bool startVideo();
