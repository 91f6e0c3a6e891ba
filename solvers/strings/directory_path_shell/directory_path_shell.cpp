// Directory path shell: replays cd and pwd commands over a directory tree and prints each pwd.
// Keywords: shell, cd, pwd, current directory, absolute path, relative path, parent directory,
// change directory, working directory, unix shell, cd .., simulate shell commands, print working
// directory, realpath, navigate directories.
// Input: the number of commands n, 0 <= n <= 2147483647, alone on the first line, then n command lines of at most 311 characters each, none of them a NUL byte; a line starting with 'p' is pwd, any other is cd with its path from the fourth character on; a path component is ".." (the only step up) or a directory name, which never starts with '.' (so ".", "..." and ".x" are neither) and holds at most 203 characters; the current path holds at most 10004 names.
// Output: one line per pwd, the absolute path as "/name/name/\n" ("/\n" at the root).
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Each pwd is answered as it is read, so the lines printed for the commands before a bad one stay on standard output.
// Method: the current directory is a stack of names; a leading "/" empties it, empty components
// are passed over, ".." pops one (never above the root) and a name is pushed. A component that
// starts with '.' but is not ".." is neither, and is refused.
// Cost: linear in the length of the input plus the length of the printed paths.
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int MAXDEPTH = 10004;  // names the stack can hold in slots 1..MAXDEPTH
char A[10005][204];          // A[k]: the k-th directory name below the root
int top;                     // depth of the current directory; 0 is the root
char temp[205];              // one path component being collected
char line[312];              // one command line

// Refuses the input: one line on standard error, exit status 2.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "directory_path_shell: %s\n", what);
    exit(2);
}

void push(const char *name) {
    if (top == MAXDEPTH) refuse("the path holds more than 10004 names");
    top++;
    strcpy(A[top], name);
}

void pop() {
    if (top > 0) top--;  // ".." at the root stays at the root
}

void pwd() {
    printf("/");
    for (int k = 1; k <= top; k++) printf("%s/", A[k]);
    printf("\n");
}

void cd(const char *path) {
    if (path[0] == '/') top = 0;
    for (int i = 0; path[i] != '\0'; i++) {
        if (path[i] == '/') continue;
        if (path[i] == '.') {
            // A component that starts with '.' is "..": names never start with '.', so ".", "..."
            // or ".x" is neither a name nor a step up.
            if (path[i + 1] != '.' || (path[i + 2] != '/' && path[i + 2] != '\0'))
                refuse("a path component starts with '.' but is not \"..\"");
            pop();
            i++;  // the second '.'
            continue;
        }
        int len = 0;
        while (path[i] != '\0' && path[i] != '/') {
            if (len == 203) refuse("a directory name is longer than 203 characters");
            temp[len++] = path[i++];
        }
        temp[len] = '\0';
        push(temp);
        if (path[i] == '\0') break;
    }
}

int main() {
    long long n;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n) != 1) refuse("expected the number of commands n");
    if (n < 0 || n > 2147483647) {
        fprintf(stderr, "directory_path_shell: n = %lld is outside 0..2147483647\n", n);
        exit(2);
    }
    int afterN = getchar();  // the line break after n (end of input is fine for n = 0)
    if (afterN != '\n' && afterN != EOF) refuse("expected the end of the line after n");
    for (long long q = 0; q < n; q++) {
        line[0] = '\0';  // an empty line leaves the conversion unmatched: treat it as empty
        int got = 0;
        if (scanf("%311[^\n]%n", line, &got) == EOF) refuse("fewer than n command lines");
        // A NUL byte would cut the line short, and with it a directory name.
        if ((int)strlen(line) != got) refuse("a command line holds a NUL byte");
        int c = getchar();
        if (c != '\n' && c != EOF) refuse("a command line is longer than 311 characters");
        if (line[0] == 'p')
            pwd();
        else if (strlen(line) >= 3)
            cd(line + 3);
        // a line shorter than "cd " names no path and leaves the directory unchanged
    }
    return 0;
}
