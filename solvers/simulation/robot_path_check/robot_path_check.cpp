// Robot path check: whether obstacles could be placed so that a robot's path on a grid is a
//   shortest path from its start to its end.
// Keywords: robot, grid path, shortest path, obstacles, moves L R U D, robot path, shortest path on
// a map, could it be shortest, robot moves.
// Input: one word of 1 to 100 move letters, L (left), R (right), U (up) and D (down); any other
//   letter makes the robot stay put, which counts as revisiting a cell.
// Output: "OK" when the path never revisits a cell and each new cell touches no earlier cell other
//   than the one it was entered from, "BUG" otherwise, followed by a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the path is walked on a grid with the start in the middle; each new cell must be
// unvisited and touch no visited cell other than the one it came from (the cell ahead and the two
// beside it are looked at).
// Cost: four cell looks per move, at most 100 moves, on a 300 x 300 grid.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int grid[300][300];  // grid[x][y] is 1 once the path has visited column x, row y
char s[104];         // the move word, at most 100 letters
int x, y;            // the robot's position, starting in the middle of the grid
int ok;

int main() {
    if (scanf("%103s ", s) != 1) {
        fprintf(stderr, "robot_path_check: expected a word of move letters\n");
        return 2;
    }
    int len = (int)strlen(s);
    // Longer words could walk off the grid; the check keeps every look inside it.
    if (len > 100) {
        fprintf(stderr, "robot_path_check: the move word has more than 100 letters\n");
        return 2;
    }
    x = 150;
    y = 150;
    ok = 1;
    grid[x][y] = 1;
    for (int i = 0; i < len; i++) {
        char m = s[i];
        if (m == 'L' || m == 'R') {
            x += m == 'L' ? -1 : 1;
            int ahead = m == 'L' ? x - 1 : x + 1;
            if (grid[ahead][y] || grid[x][y - 1] || grid[x][y + 1]) ok = 0;
        } else if (m == 'U' || m == 'D') {
            y += m == 'U' ? -1 : 1;
            int ahead = m == 'U' ? y - 1 : y + 1;
            if (grid[x][ahead] || grid[x - 1][y] || grid[x + 1][y]) ok = 0;
        } else {
            // Another letter stays put: the current cell is marked, so the revisit below fires.
            if (grid[x][y]) ok = 0;
            continue;
        }
        if (grid[x][y]) ok = 0;
        grid[x][y] = 1;
    }
    printf("%s\n", ok ? "OK" : "BUG");
    return 0;
}
