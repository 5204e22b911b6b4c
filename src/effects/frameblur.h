#pragma once

#include <QImage>

#include <memory>

// Blurs the frames of one animation for a show. The blur is a graphics-view effect, so
// the views hand down how to make one; without that, no blur is made.
class FrameBlur
{
public:
    using Factory = std::unique_ptr<FrameBlur> (*)();

    virtual ~FrameBlur() = default;
    // The blurred frame on black, as large as the blur reaches.
    virtual QImage blur(const QImage& frame) = 0;

    static void setFactory(Factory factory);
    // A blur for one animation; nullptr when none was handed down.
    static std::unique_ptr<FrameBlur> create();
};
