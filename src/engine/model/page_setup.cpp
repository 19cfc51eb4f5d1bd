#include "engine/model/page_setup.h"

namespace engine {

PaperSize paperSize(Paper paper) {
    switch (paper) {
        case Paper::Letter:
            return {12240, 15840};  // 8.5 x 11 in
        case Paper::Legal:
            return {12240, 20160};  // 8.5 x 14 in
        case Paper::A4:
            return {11906, 16838};  // 210 x 297 mm
        case Paper::A5:
            return {8391, 11906};  // 148 x 210 mm
        case Paper::Executive:
            return {10440, 15120};  // 7.25 x 10.5 in
    }
    return {12240, 15840};
}

}  // namespace engine
