// Material balance: which side of a chess position has more material by piece weight.
// Keywords: chess, material count, piece values, white and black, position evaluation, chess pieces
// value, who is ahead, material advantage, queen rook bishop knight pawn.
// Input: 8 words of 8 characters, one per row: upper case letters are white pieces, lower case
//   black pieces, '.' an empty square; queen 9, rook 5, bishop 3, knight 3, pawn 1, king 0, and
//   any other character weighs nothing.
// Output: "White", "Black" or "Draw", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the piece weights of the upper-case letters and of the lower-case letters are summed over
// the 64 squares and the totals compared.
// Cost: 64 squares.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char board[8][9];  // 8 squares and a terminator per row
int white, black;  // the two totals

// Weight of a piece letter of either colour; 0 for kings and for anything that is no piece.
int weight(char c) {
    switch (tolower((unsigned char)c)) {
        case 'q':
            return 9;
        case 'r':
            return 5;
        case 'b':
            return 3;
        case 'n':
            return 3;
        case 'p':
            return 1;
        default:
            return 0;
    }
}

int main() {
    for (int i = 0; i < 8; i++) {
        char word[12];  // room to see that a word is longer than 8
        if (scanf("%11s", word) != 1 || strlen(word) != 8) {
            fprintf(stderr, "material_balance: expected 8 rows of 8 characters\n");
            return 2;
        }
        memcpy(board[i], word, 9);
    }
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
