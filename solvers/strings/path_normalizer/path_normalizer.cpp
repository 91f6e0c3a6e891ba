// Path normalizer: reads one path (lowercase letters and '/', starting with '/', at most 1000
// characters) on one line and prints it with every run of '/' squeezed to one and a trailing '/'
// removed, the root staying "/"; no newline follows.
// Cost: one pass over the line.
#include <cstdio>

char path[1016];  // path[0] is a sentinel that is never '/'; kept characters start at 1
int len = 1;      // next free position

int main() {
    path[0] = '0';
    char c;
    while (scanf("%c", &c) == 1 && c != '\n') {
        if (c == '/' && path[len - 1] == '/') continue;
        if (len == (int)sizeof path - 1) {  // keep room for the terminator
            fprintf(stderr, "the path keeps more than %d characters\n", (int)sizeof path - 2);
            return 2;
        }
        path[len++] = c;
    }
    path[len] = '\0';
    // Position 1 always stays, so a path of slashes only keeps one.
    while (len - 1 > 1 && path[len - 1] == '/') path[--len] = '\0';
    printf("%s", path + 1);
    return 0;
}
