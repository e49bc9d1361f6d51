#pragma once
// The demo hospital made current with its period entered, for the revolving fund and
// performance tracking screens' tests.
#include "DemoEkrani.h"

namespace ekran_testi {

class HastaneEkrani : public qxtest::DemoEkranTesti {
protected:
    void SetUp() override {
        DemoEkranTesti::SetUp();
        const auto& kurumlar = kabuk_->KurumKlasorleri();
        for (std::size_t i = 0; i < kurumlar.size(); ++i)
            if (kurumlar[i].KlasorAdi == qx::kDemoHastaneKlasoru) kabuk_->kurumSec(i);
        kabuk_->donemeGir(qx::kDemoAyi, std::to_string(qx::kDemoYili));
    }
};

}  // namespace ekran_testi
