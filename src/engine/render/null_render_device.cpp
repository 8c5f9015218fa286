/*
 * Keeps count for a device that draws nothing: mesh draws gather in `_drawing` until TakeStats
 * turns them into the finished frame's records and resets the counters.
 */
#include "engine/render/null_render_device.h"

void NullRenderDevice::DrawMesh(DeviceHandle mesh, uint32_t firstIndex, uint32_t indexCount, uint32_t firstInstance,
                                uint32_t instanceCount) {
    _drawing.push_back({_program, mesh, firstIndex, indexCount, firstInstance, instanceCount});
    ++_stats.drawCalls;
    // 36 indices drawn for 10 instances count as 120 triangles.
    _stats.triangles += static_cast<int64_t>(indexCount / 3) * instanceCount;
    _stats.instances += instanceCount;
}

std::vector<uint8_t> NullRenderDevice::ReadPixels(const PixelRect& rect) {
    return std::vector<uint8_t>(static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height) * 4, 0);
}

DeviceStats NullRenderDevice::TakeStats() {
    _records.swap(_drawing);
    _drawing.clear();
    return std::exchange(_stats, {});
}
