// Noughts and crosses verdict: whether a 3x3 board could arise in a legal game, and if so who won
//   or whose move it is.
// Keywords: tic-tac-toe, noughts and crosses, board position, legal position, game verdict,
// tictactoe, tic tac toe, x and o, X's and O's, who won, legal board, OXO.
// Input: three rows of three characters each, from '.' (empty), 'X' (a cross) and '0' (a nought,
//   the digit); the letter 'O' is taken as an empty cell. Each row is followed by any run of
//   white space. Crosses move first.
// Output: one line: "illegal" when no legal game reaches the board, otherwise "the first player
//   won", "the second player won", "draw", or whose move it is, "first" or "second".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the crosses and noughts are counted and their winning lines found; the board is illegal
// when crosses do not lead by zero or one, when both have a line, or when a line does not fit the
// side that moved last; otherwise a line, a full board or the counts tell the verdict.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

char board[3][3];  // row 0 is the first input line
int x, o;          // numbers of 'X' and '0' cells; any other character counts as empty

// 1 when the three cells of some line (rows, columns, then both diagonals) all equal mark.
int win(char mark, char b[3][3]) {
    for (int r = 0; r < 3; r++)
        if (b[r][0] == mark && b[r][1] == mark && b[r][2] == mark) return 1;
    for (int c = 0; c < 3; c++)
        if (b[0][c] == mark && b[1][c] == mark && b[2][c] == mark) return 1;
    if (b[0][0] == mark && b[1][1] == mark && b[2][2] == mark) return 1;
    if (b[0][2] == mark && b[1][1] == mark && b[2][0] == mark) return 1;
    return 0;
}

int main() {
    for (int r = 0; r < 3; r++) {
        if (scanf("%c%c%c\n", &board[r][0], &board[r][1], &board[r][2]) != 3) {
            fprintf(stderr, "noughts_crosses_verdict: expected three rows of three characters\n");
            return 2;
        }
        for (int c = 0; c < 3; c++) {
            char ch = board[r][c];
            if (ch != '.' && ch != 'X' && ch != '0' && ch != 'O') {
                fprintf(stderr,
                        "noughts_crosses_verdict: row %d holds a character other than "
                        "'.', 'X' and '0'\n",
                        r + 1);
                return 2;
            }
            if (board[r][c] == 'X') x++;
            if (board[r][c] == '0') o++;
        }
    }
    int d = x - o;
    int wx = win('X', board), wo = win('0', board);

    const char *verdict;
    if (d < 0 || d > 1)
        verdict = "illegal";  // crosses lead by zero or one move
    else if (wx && wo)
        verdict = "illegal";
    else if (wx && x == o)
        verdict = "illegal";  // a cross line ends the game on a cross move
    else if (wo && x > o)
        verdict = "illegal";  // a nought line ends it on a nought move
    else if (wx)
        verdict = "the first player won";
    else if (wo)
        verdict = "the second player won";
    else if (x + o == 9)
        verdict = "draw";
    else if (x == o)
        verdict = "first";
    else
        verdict = "second";
    printf("%s\n", verdict);
    return 0;
}
