// Material balance: reads a chess position as 8 rows of 8 characters (upper case white pieces,
// lower case black pieces, '.' empty) and names the side with the larger total piece weight:
// queen 9, rook 5, bishop 3, knight 3, pawn 1, king 0; any other character weighs nothing.
// Output: "White", "Black" or "Draw", no newline. Cost: 64 squares.
#include <cctype>
#include <cstdio>

char board[8][9];  // 8 squares and a terminator per row
int white, black;  // the two totals

// Weight of a piece letter of either colour; 0 for kings and for anything that is no piece.
int weight(char c) {
    switch (tolower((unsigned char)c)) {
    case 'q': return 9;
    case 'r': return 5;
    case 'b': return 3;
    case 'n': return 3;
    case 'p': return 1;
    default: return 0;
    }
}

int main() {
    for (int i = 0; i < 8; i++)
        if (scanf("%8s", board[i]) != 1) break;
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++) {
            char c = board[i][j];
            if (islower((unsigned char)c)) black += weight(c);
            if (isupper((unsigned char)c)) white += weight(c);
        }
    if (black > white)
        printf("Black");
    else if (white > black)
        printf("White");
    else
        printf("Draw");
    return 0;
}
