// The least that any program must do to show one picture: the yardstick for the game's start-up.
#include <SDL.h>
#include <SDL_image.h>

int main(int count, char** words)
{
    if (count != 2 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 600, 1000, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RenderCopy(renderer, IMG_LoadTexture(renderer, words[1]), nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_Quit();
    return 0;
}
