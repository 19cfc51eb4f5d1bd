#include "ledger/tax_schedule_inputs.h"

#include <cstdlib>

#include "engine/api/sheet_registry.h"
#include "ledger/recovery_tables.h"
#include "ledger/velm_asset_register.h"
#include "ledger/velm_mileage_log.h"
#include "ledger/velm_names.h"

TaxScheduleInputs VELMReadTaxScheduleInputs(const std::string& accountDir,
                                            const std::string& year) {
    TaxScheduleInputs inputs;
    std::string error;
    auto tables = VELMLoadRecoveryTables(error);
    // Line 13: an account that keeps a register gets it as Generate would
    // make it now, from the ledgers and the assets carried on.
    std::vector<RegisterEntry> entries;
    RegisterYear registerYear;
    if (tables && VELMWorkOutRegisterFiles(accountDir, year, *tables, entries, registerYear)) {
        if (!entries.empty()) inputs.depreciation = registerYear.total();
    } else if (auto dep = VELMBuildFileName(accountDir, "dep", year)) {
        // Ledgers that cannot be read (or no tables): the register as last
        // generated, when there is one.
        engine::SSHandle scratch = engine::createSheet();
        const RegisterTotals totals = VELMReadRegisterTotals(scratch, *dep);
        engine::releaseSheet(scratch);
        if (totals.present) inputs.depreciation = totals.total();
    }
    // Part IV and, with the standard rate chosen, line 9: the log's trips.
    auto path = VELMBuildFileName(accountDir, "mil", year);
    if (!path) return inputs;
    const MileageLog log =
        VELMReadMileageLogFile(*path, std::atoi(year.c_str()), tables ? &*tables : nullptr);
    if (!log.present) return inputs;
    TaxScheduleVehicle vehicle;
    vehicle.placedInService = log.placedInService;
    // Not written into the log: the day the register's listed property
    // (the car) was placed in service.
    for (const auto& e : entries)
        if (vehicle.placedInService.empty() && e.asset.code == "a=list")
            vehicle.placedInService = VELMDateText(e.asset.placed);
    vehicle.businessMiles = log.summary.business;
    vehicle.commutingMiles = log.summary.commuting;
    vehicle.otherMiles = log.summary.personal;
    inputs.vehicle = vehicle;
    if (log.standardRate && log.summary.rateKnown) {
        TaxScheduleMileage m;
        m.businessMiles = log.summary.business;
        // The year's rates as one: the business miles at each trip's rate, in
        // cents, over the miles (the year's rate itself when it did not change).
        m.ratePerMile = m.businessMiles > 0 ? log.summary.standardAmount / m.businessMiles
                                            : log.summary.firstRate / 100;
        m.parkingAndTolls = log.summary.parking;
        inputs.standardMileage = m;
    }
    return inputs;
}
