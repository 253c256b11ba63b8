// Prints the text on the display's clipboard to standard output, for the
// tests that check what the game copied: another X client, as a player's
// text editor would be. Exits 2 when the display cannot be opened.
#include <cstdio>

#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
    // SDL asks the clipboard's owner through a window of its own.
    SDL_Window* window = SDL_CreateWindow("clipboard reader", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    char* text = SDL_GetClipboardText();
    std::fputs(text ? text : "", stdout);
    SDL_free(text);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
