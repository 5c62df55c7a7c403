/*
 * Fits a colour matrix by least squares to the first 18 of the 24 patches, weighting the errors
 * with the checker's Jacobian, and then applies it to all 24. Calculate() must come before
 * Apply(); until then the matrix is the identity and Apply() only clamps.
 */
#include "matrix3x3.h"

Matrix3x3::Matrix3x3(ColorChecker* checker) : ChromafitStepV1(checker) { m_matrix = dlib::identity_matrix<double>(3); }

void Matrix3x3::Calculate()
{
    // vec(M) = C p + vec(I): six free values, every row summing to 1.
    dlib::matrix<double, 9, 6> c;
    // Each row's diagonal entry is 1 minus its two free values. With p(0) = 0.1 and p(1) = -0.2
    // the first row becomes 1.1, 0.1, -0.2, which sums to 1.
    c = -1, -1, 0, 0, 0, 0, //
        1, 0, 0, 0, 0, 0,   //
        0, 1, 0, 0, 0, 0,   //
        0, 0, 1, 0, 0, 0,   //
        0, 0, -1, -1, 0, 0, //
        0, 0, 0, 1, 0, 0,   //
        0, 0, 0, 0, 1, 0,   //
        0, 0, 0, 0, 0, 1,   //
        0, 0, 0, 0, -1, -1;
    dlib::matrix<double, 9, 1> vecI;
    vecI = 1, 0, 0, 0, 1, 0, 0, 0, 1;

    const chart_matrix targets = m_checker->GetTargetRgb();
    dlib::matrix<double, 54, 1> t;
    dlib::matrix<double, 54, 9> a;
    a = 0;
    for (long k = 0; k < 18; ++k)
        for (long j = 0; j < 3; ++j) {
            t(3 * k + j) = targets(k, j);
            for (long i = 0; i < 3; ++i)
                a(3 * k + j, 3 * j + i) = Input()(k, i);
        }
    const dlib::matrix<double, 54, 54> jac = dlib::subm(m_checker->GetTargetFullJacobian(), 0, 0, 54, 54);
    const dlib::matrix<double, 54, 1> y = jac * (t - a * vecI);
    const dlib::matrix<double, 54, 6> b = jac * a * c;
    // The pseudo-inverse still gives a solution, the smallest p, when b lacks full rank.
    const dlib::matrix<double, 6, 1> p = dlib::pinv(b) * y;
    const dlib::matrix<double, 9, 1> vecM = c * p + vecI;
    for (long r = 0; r < 3; ++r)
        for (long col = 0; col < 3; ++col)
            m_matrix(r, col) = vecM(3 * r + col);
}

void Matrix3x3::Apply()
{
    for (long k = 0; k < 24; ++k)
        for (long j = 0; j < 3; ++j)
            Output()(k, j) =
                Clamp(m_matrix(j, 0) * Input()(k, 0) + m_matrix(j, 1) * Input()(k, 1) + m_matrix(j, 2) * Input()(k, 2));
}
