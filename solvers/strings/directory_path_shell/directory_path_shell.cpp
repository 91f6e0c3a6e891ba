// Directory path shell: replays n commands over a directory tree that starts at the root.
// "cd <path>" follows an absolute ("/a/b") or relative ("a/../b") path, where ".." steps up one
// level (never above the root); "pwd" prints the current absolute path as "/name/name/\n".
// Input: n on the first line, then n command lines of at most 311 characters; a line starting
// with 'p' is pwd, any other is cd with its path from the fourth character on.
// Output: one line per pwd. Directory names hold at most 203 characters, and the stack at most
// 10004 names; a deeper path or a longer name or line gets one line on stderr and exit status 2.
// Cost: linear in the length of the input plus the length of the printed paths.
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int MAXDEPTH = 10004;  // names the stack can hold in slots 1..MAXDEPTH
char A[10005][204];          // A[k]: the k-th directory name below the root
int top;                     // depth of the current directory; 0 is the root
char temp[205];              // one path component being collected
char line[312];              // one command line

void push(const char *name) {
    if (top == MAXDEPTH) {
        fprintf(stderr, "directory depth exceeds %d\n", MAXDEPTH);
        exit(2);
    }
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
            pop();
            if (path[i + 1] != '\0') i++;  // the second '.'; a lone final '.' must not step past the end
            continue;
        }
        int len = 0;
        while (path[i] != '\0' && path[i] != '/') {
            if (len == 203) {
                fprintf(stderr, "directory name longer than 203 characters\n");
                exit(2);
            }
            temp[len++] = path[i++];
        }
        temp[len] = '\0';
        push(temp);
        if (path[i] == '\0') break;
    }
}

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    getchar();  // the newline after n
    for (int q = 0; q < n; q++) {
        line[0] = '\0';  // an empty line leaves the conversion unmatched: treat it as empty
        if (scanf("%311[^\n]", line) == EOF) break;
        int c = getchar();
        if (c != '\n' && c != EOF) {
            fprintf(stderr, "command line longer than 311 characters\n");
            return 2;
        }
        if (line[0] == 'p')
            pwd();
        else if (strlen(line) >= 3)
            cd(line + 3);
        // a line shorter than "cd " names no path and leaves the directory unchanged
    }
    return 0;
}
