// Cable car ascent: cars come one a minute coloured red, green, blue, red, ... from minute 0; each
// takes up to two students of its own colour and reaches the top 30 minutes later. Reads the
// group sizes r, g, b (0..100 each, not all zero) and prints the minute the last student arrives,
// with no newline.
// Cost: at most 150 cars.
#include <cstdio>

int r, g, b;
int count;  // 30 + the minute of the last car served

int main() {
    if (scanf("%d %d %d", &r, &g, &b) != 3) return 0;
    bool rdone = r == 0, gdone = g == 0, bdone = b == 0;
    count = 29;  // the car of minute t brings it to 30 + t
    while (r > 0 || g > 0 || b > 0) {
        if (!(rdone && gdone && bdone)) {
            if (r > 0 && r <= 2) {
                r = 0;
                rdone = true;
            } else if (r > 2) {
                r -= 2;
            }
            count++;  // an empty car still takes its minute
        }
        if (!(rdone && gdone && bdone)) {
            if (g > 0 && g <= 2) {
                g = 0;
                gdone = true;
            } else if (g > 2) {
                g -= 2;
            }
            count++;
        }
        if (rdone && gdone && bdone) break;
        if (b > 0 && b <= 2) {
            b = 0;
            bdone = true;
        } else if (b > 2) {
            b -= 2;
        }
        count++;
    }
    printf("%d", count);
    return 0;
}
