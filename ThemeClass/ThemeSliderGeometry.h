#pragma once
// Where the slider's thumb sits for a position, and which position a point along the track
// stands for. Pure arithmetic on the along-track axis, so it is shared by painting, dragging and
// the tests alike.

struct SliderTrack {
    int nLength; // client extent along the track
    int nThumb;  // thumb extent along the track
    int nMin;
    int nMax;
};

// Along-track centre of the thumb for position p: the thumb's half-width plus p's share of the
// free length. 0 (the track start, half the thumb outside) for a track shorter than the thumb,
// an empty or reversed range, or a position outside the range.
int SliderCentreFromPos(const SliderTrack& track, int nPos);

// Position under the along-track coordinate v, clamped to the range. 0 for a track shorter
// than the thumb or an empty range; the range minimum when track and thumb are equally long.
int SliderPosFromPoint(const SliderTrack& track, int v);

// Along-track start of a thumb that follows the mouse during a drag, kept inside the client area.
int SliderDragThumbStart(const SliderTrack& track, int v);
