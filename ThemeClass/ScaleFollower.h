#pragma once
// A skin window that keeps something made for its host's display scale (a picture, a font, a
// measure) and makes it again when the host takes another scale.
class CScaleFollower {
public:
    virtual void ReloadForScale() = 0;

protected:
    ~CScaleFollower() = default;
};
