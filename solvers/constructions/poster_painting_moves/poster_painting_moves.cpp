// Poster painting moves: the plan of a painter on a ladder in front of square k who paints a
// slogan of n characters on squares 1..n, one action an hour (move the ladder one square, or paint
// the square in front of it): go to the nearer end first, then walk to the other end painting.
// Keywords: ladder, painting a slogan, shortest plan, left and right moves, banner, painting a
// poster, slogan, move left and right, paint letters.
// Input: n k, 1 <= k <= n <= 100, then the slogan: exactly n characters, each a printable
// character other than a blank (letters, digits, punctuation).
// Output: one action a line: "PRINT c", "LEFT" or "RIGHT", each ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the ladder moves to the nearer end of the slogan (the left one on a tie), then walks to
// the other end, painting each square as it comes to it.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>
#include <cstring>

char slogan[102];

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "poster_painting_moves: %s\n", what);
    exit(2);
}

int main() {
    long long n, k;  // read wide, so that a number too long for 32 bits cannot wrap into range
    if (scanf("%lld%lld", &n, &k) != 2) refuse("expected two integers n k, then the slogan");
    if (n < 1 || n > 100) refuse("n is outside 1..100");
    if (k < 1 || k > n) refuse("k is outside 1..n");
    if (scanf("%101s", slogan) != 1) refuse("the slogan is missing");
    if ((long long)strlen(slogan) != n) refuse("the slogan does not have exactly n characters");
    for (int i = 0; i < n; i++)
        if (slogan[i] < 33 || slogan[i] > 126)
            refuse("the slogan holds a character that is not printable ASCII");
    if (k == n) {
        printf("PRINT %c\n", slogan[n - 1]);
        for (int i = n - 1; i >= 1; i--) printf("LEFT\nPRINT %c\n", slogan[i - 1]);
    } else if (k == 1) {
        printf("PRINT %c\n", slogan[0]);
        for (int i = 2; i <= n; i++) printf("RIGHT\nPRINT %c\n", slogan[i - 1]);
    } else if (n - k < k) {  // the right end is strictly nearer
        for (int i = 0; i < n - k; i++) printf("RIGHT\n");
        printf("PRINT %c\n", slogan[n - 1]);
        for (int i = n - 1; i >= 1; i--) printf("LEFT\nPRINT %c\n", slogan[i - 1]);
    } else {
        for (int i = 0; i < k - 1; i++) printf("LEFT\n");
        printf("PRINT %c\n", slogan[0]);
        for (int i = 2; i <= n; i++) printf("RIGHT\nPRINT %c\n", slogan[i - 1]);
    }
    return 0;
}
