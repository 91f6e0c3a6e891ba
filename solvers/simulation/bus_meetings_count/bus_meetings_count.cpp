// Bus meetings count: buses from B to A leave every b minutes from 05:00 until the last departure
// before midnight and take tb minutes; a traveller leaves A at hh:mm on a bus taking ta minutes.
// Prints how many B-to-A buses the traveller meets on the road, not counting meetings in the cities.
// Input: "a ta", "b tb" (all 1..120; a plays no part), then the departure as "hh:mm".
// Output: the count and a newline. Cost: at most 1140 departures.
#include <cstdio>

int a, ta, b, tb;
int hh, mm;
int start, end;  // the traveller's journey, in minutes after midnight
int count;

int main() {
    if (scanf("%d %d", &a, &ta) != 2 || scanf("%d %d", &b, &tb) != 2 || scanf("%d:%d", &hh, &mm) != 2)
        return 0;
    start = hh * 60 + mm;
    end = start + ta;
    for (int t = 300; t < 1440; t += b) {
        // Journeys that only touch at an instant meet in a city, which does not count.
        int from = t > start ? t : start;
        int to = t + tb < end ? t + tb : end;
        if (from < to) count = count + 1;
    }
    printf("%d\n", count);
    return 0;
}
