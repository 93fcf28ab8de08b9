/*
 * Prints one status line and exits with success.
 */
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("hollowmere: the game is being built");
    return 0;
}
