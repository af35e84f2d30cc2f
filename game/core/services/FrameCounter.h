// FrameCounter: answers true once in every FetchIndex + 1 calls, to spread costly work over frames.
#pragma once

namespace game {

class FrameCounter {
public:
    FrameCounter(int fetchIndex, int currentFrameNum)
        : FetchIndex(fetchIndex), CurrentFrameNum(currentFrameNum) {}

    // True when the cycle has reached FetchIndex; then steps on, wrapping to 0 after the true answer.
    bool Fetch() {
        const bool result = CurrentFrameNum >= FetchIndex;
        CurrentFrameNum = CurrentFrameNum < FetchIndex ? CurrentFrameNum + 1 : 0;
        return result;
    }
    // The next FetchIndex calls answer false.
    void Reset() { CurrentFrameNum = 0; }
    // The next call answers true.
    void PrepareToTrueFetch() { CurrentFrameNum = FetchIndex; }

    int FetchIndex;
    int CurrentFrameNum;
};

}  // namespace game
