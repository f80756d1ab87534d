// Evaluating a parsed expression again must not touch the heap: index builds and filters
// evaluate one expression on every record of a table.

#include "Expression.h"
#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VARDEL_EXPRESSION_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARDEL_EXPRESSION_TEST_ASAN 1
#endif
#endif

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void countAllocation()
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

#ifdef VARDEL_EXPRESSION_TEST_ASAN
// Under AddressSanitizer the runtime owns operator new; it calls these hooks on every
// allocation, malloc and new alike.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));

namespace {
void onMalloc(const volatile void*, std::size_t)
{
    countAllocation();
}
void onFree(const volatile void*) {}
const bool g_hooksInstalled = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
}  // namespace
#else
// Without a sanitizer, a replacement operator new counts; it behaves as the standard one.
void* operator new(std::size_t size)
{
    countAllocation();
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
namespace {
const bool g_hooksInstalled = true;
}  // namespace
#endif

namespace vardel {
namespace {

using exprtest::RecordBuilder;

// Allocations made while it lives.
class AllocationCounter {
public:
    AllocationCounter()
    {
        g_allocations = 0;
        g_counting = true;
    }
    ~AllocationCounter() { g_counting = false; }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    long count() const { return g_allocations.load(); }
};

// Records whose texts grow from one to the next, so a node that sized its text on the first
// record would have to grow on the later ones.
std::vector<RecordBuilder> growingRecords()
{
    std::vector<RecordBuilder> records(3, exprtest::standardRecord());
    records[0].set("LAST", "Li").set("FIRST", "Bo").set("CITY", "Ely");
    records[1].set("LAST", "Montgomery-Smithers").set("FIRST", "Alexandrina Josephine");
    records[2].set("LAST", "O'Hara Fitzgerald Jr").set("SHOW_DATE", "").markDeleted();
    records[2].set("CITY", "Llanfairpwll").setNumber("SRT_SCORE", -9.25);
    return records;
}

constexpr const char* kExpressions[] = {
    "upper(last + first)+str(recno(),5)",
    "str(show_num,5)+str(recno(),5)",
    "day+trial+db_key+str(srt_score,6,2) + str(srt_time,7,2)+ str(srt_tie)+str(recno(),5)",
    "trim(first)+' '+trim(last)",
    "trim(city)+', '+ltrim(last)+'   '+lower(first)",
    "last - first + dtoc(show_date) + cdow(show_date) + cmonth(show_date) + dtos(show_date)",
    "iif(obed, upper(last), lower(first)) + substr(last, 2, 3) + left(first, 4) + right(city, 2)",
    "soundex(last) + replicate('-', 3) + stuff(last, 2, 1, 'xx') + space(4) + chr(65)",
    "max(last, first) + min(trim(city), 'M')",
    "OBED=.T. .or. RALLY=.T. .and. STORED=.T. .and. .not. deleted() .and. 'mit' $ last",
    "val(str(srt_score,8,3)) * 2 + len(trim(last)) + at('a', first) + mod(recno(), 3)",
    "show_date + 30 - round(srt_time, 0)",
};

TEST(ExpressionAllocationTest, KeyTextKeepsItsBufferAcrossRecords)
{
    std::vector<RecordBuilder> records = growingRecords();
    auto key = Expression::parse(kExpressions[0], records[0].schema());
    const Value& first = key->evaluate(records[0].context(1));
    const char* data = first.text.data();
    std::size_t capacity = first.text.capacity();
    for (std::size_t i = 1; i < records.size(); ++i) {
        const Value& value = key->evaluate(records[i].context(static_cast<uint32_t>(i + 1)));
        EXPECT_EQ(&value, &first);
        EXPECT_EQ(value.text.data(), data);
        EXPECT_EQ(value.text.capacity(), capacity);
    }
}

TEST(ExpressionAllocationTest, EvaluatingAgainDoesNotAllocate)
{
    ASSERT_TRUE(g_hooksInstalled);
    std::vector<RecordBuilder> records = growingRecords();
    for (const char* text : kExpressions) {
        SCOPED_TRACE(text);
        auto expression = Expression::parse(text, records[0].schema());
        expression->evaluate(records[0].context(1));
        AllocationCounter counter;
        for (std::size_t i = 1; i < records.size(); ++i)
            expression->evaluate(records[i].context(static_cast<uint32_t>(i + 1)));
        expression->evaluate(RecordContext{nullptr, 4, true});
        EXPECT_EQ(counter.count(), 0);
    }
}

TEST(ExpressionAllocationTest, CounterSeesAllocations)
{
    AllocationCounter counter;
    auto block = std::make_unique<std::vector<char>>(100);
    EXPECT_GT(counter.count(), 0);
}

}  // namespace
}  // namespace vardel
