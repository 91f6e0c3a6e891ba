// Joystick minutes: the longest game with two joysticks sharing one charger, where the charged one
//   gains 1 percent a minute and the other loses 2.
// Keywords: joysticks, charger, battery charge, percent, greedy game length, two joysticks, one
// charger, battery percent, game length, charging.
// Input: two integers a1 a2, the charges in percent, each 1..100.
// Output: the number of minutes with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the game goes on while both charges are positive at the start of a minute; always
//   charging the joystick with less charge is best.
// Cost: fewer than a1 + a2 minutes, since every minute lowers the sum by 1.
#include <cstdio>
#include <cstdlib>

int a1, a2;
int count;  // minutes played

// Reads one charge wide, so that 4294967297 cannot wrap into range, and refuses it outside 1..100.
static int readCharge(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "joystick_minutes: expected two integers a1 a2\n");
        exit(2);
    }
    if (v < 1 || v > 100) {
        fprintf(stderr, "joystick_minutes: %s = %lld is outside 1..100\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    a1 = readCharge("a1");
    a2 = readCharge("a2");
    if (a1 == 1 && a2 == 1) {  // either choice drops the other joystick below zero at once
        printf("0");
        return 0;
    }
    while (a1 > 0 && a2 > 0) {
        count = count + 1;
        if (a1 <= a2) {
            a1 = a1 + 1;
            a2 = a2 - 2;
        } else {
            a2 = a2 + 1;
            a1 = a1 - 2;
        }
    }
    printf("%d", count);
    return 0;
}
