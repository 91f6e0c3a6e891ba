// Path normalizer: a file-system path with runs of slashes squeezed and the trailing slash removed.
// Keywords: path normalization, slashes, file path, directory path, trailing slash, canonical path,
// simplify a path, unix path, clean up a path, collapse slashes, remove duplicate slashes,
// normalise, realpath, path cleaning.
// Input: one line holding the path: 1 to 1000 characters, lowercase letters and '/', the first one '/'.
// Output: the path with every run of '/' squeezed to one and a trailing '/' removed, the root staying "/"; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: characters are kept unless a '/' follows a kept '/'; a sentinel before the path keeps
// the first '/' always; trailing slashes are then dropped down to the first character.
// Cost: one pass over the line.
#include <cstdio>
#include <cstdlib>

char path[1016];  // path[0] is a sentinel that is never '/'; kept characters start at 1
int len = 1;      // next free position

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "path_normalizer: %s\n", what);
    exit(2);
}

int main() {
    path[0] = '0';
    char c;
    int count = 0;  // characters of the line read so far
    while (scanf("%c", &c) == 1 && c != '\n') {
        if (++count > 1000) refuse("the path is longer than 1000 characters");
        if (!(c == '/' || (c >= 'a' && c <= 'z')))
            refuse("the path holds a character other than a lowercase letter and '/'");
        if (count == 1 && c != '/') refuse("the path does not start with '/'");
        if (c == '/' && path[len - 1] == '/') continue;
        path[len++] = c;
    }
    if (count == 0) refuse("expected a path starting with '/'");
    path[len] = '\0';
    // Position 1 always stays, so a path of slashes only keeps one.
    while (len - 1 > 1 && path[len - 1] == '/') path[--len] = '\0';
    printf("%s", path + 1);
    return 0;
}
