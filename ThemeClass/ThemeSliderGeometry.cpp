/*
 * Maps a slider position to a thumb centre and a coordinate back to a position, and limits where a
 * dragged thumb starts, all from the SliderTrack passed in and with no state kept.
 */
#include "ThemeSliderGeometry.h"

#include <cmath>

int SliderCentreFromPos(const SliderTrack& track, int nPos)
{
    if (track.nLength < track.nThumb) return 0;
    if (track.nMax - track.nMin <= 0 || nPos < track.nMin || nPos > track.nMax) return 0;
    // With length 200, thumb 20 and range 0 to 100, position 50 gives 50 * 180 / 100 = 90, plus 10
    // is centre 100. SliderPosFromPoint turns 100 back into 50.
    const double offset =
        static_cast<double>(nPos - track.nMin) * (track.nLength - track.nThumb) / (track.nMax - track.nMin);
    return static_cast<int>(std::trunc(offset)) + track.nThumb / 2;
}

int SliderPosFromPoint(const SliderTrack& track, int v)
{
    if (track.nLength < track.nThumb) return 0;
    const int span = track.nMax - track.nMin;
    if (span <= 0) return 0;
    const int free = track.nLength - track.nThumb;
    if (free == 0) return track.nMin;
    // Multiplying before dividing keeps exact quotients exact: a point that lies exactly on a
    // position must not read as the one below it.
    const double share = static_cast<double>(v - track.nThumb / 2) * span / free;
    const double pos = std::trunc(track.nMin + share);
    if (pos < track.nMin) return track.nMin;
    if (pos > track.nMax) return track.nMax;
    return static_cast<int>(pos);
}

int SliderDragThumbStart(const SliderTrack& track, int v)
{
    int start = v - track.nThumb / 2;
    if (start < 0) start = 0;
    if (start > track.nLength - track.nThumb) start = track.nLength - track.nThumb;
    return start;
}
