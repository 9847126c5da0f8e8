// The fuzzer's bytes as "Map1.Fil": read, then every question asked and answered, twice
// round the order, with the first byte choosing the marker clicked.
#include "fuzzcheck.h"
#include "church_history/mapfile.h"
#include "church_history/mapquiz.h"
#include "platform/services.h"

#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const MapFileContent content = readMapBytes(bytes);
    if (content.records.size() > std::size_t(kMapFileCapacity))
        __builtin_trap();
    fuzz::SteppingRandom random;
    MapQuiz quiz;
    quiz.setContent(content);
    quiz.shuffle(&random);
    if (int(quiz.order().size()) != content.askableCount())
        __builtin_trap();
    const int clicked = size > 0 ? data[0] % kMapMarkerCount : 0;
    for (int round = 0; round < 2 && content.usable(); ++round) {
        for (std::size_t k = 0; k < quiz.order().size(); ++k) {
            quiz.advance();
            const MapQuestionRecord* asked = quiz.currentRecord();
            if (!asked || !asked->askable())
                __builtin_trap();
            const MapVerdict verdict = quiz.answer(clicked);
            if (verdict.gate != MapGate::Judged || verdict.rightIndex < 0 || verdict.rightIndex >= kMapMarkerCount)
                __builtin_trap();
            const PlacePicture picture = placePictureFor(verdict.recordNumber, verdict.rightIndex);
            if (picture.key.isEmpty() || quiz.answer(clicked).gate != MapGate::AlreadyAnswered)
                __builtin_trap();
        }
        if (!quiz.orderExhausted())
            __builtin_trap();
        quiz.shuffle(&random);
    }
    if (quiz.rightPercent() < 0 || quiz.rightPercent() > 100)
        __builtin_trap();
    return 0;
}
