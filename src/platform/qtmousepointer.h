#pragma once
// The application-wide pointer, as one override cursor of ours.

#include "services.h"

namespace vz {

class QtMousePointer : public MousePointer {
public:
    ~QtMousePointer() override;
    void set(PointerShape shape) override;
    PointerShape current() const override { return m_shape; }

private:
    PointerShape m_shape = PointerShape::Default;
    bool m_overriding = false;
};

} // namespace vz
